/*
 * Checks where each root section leads: to an application's settings over the default ones, to
 * those of the current user, or along a chain of entry point finders. Tests switch the application
 * or user with the two initialisation calls and then fetch the root again, since a root depends on
 * who is current.
 */
#include <filesystem>

#include "cfgregistry/entry_point_finder.h"
#include "cfgregistry/user_preferences.h"
#include "configuration_fixture.h"

namespace tq::test {
namespace {

using Roots = ConfigurationFixture;

TEST_F(Roots, AreAllThereWithNoSetUpAndReadingWritesNothing) {
  ASSERT_TRUE(ConfigurationInitialisations(42).IsSuccess());
  for (const auto root :
       {TQCfg_GetRootSection, TQPrf_GetRootSection, TQPrfUser_GetRootSection, TQPrfUser_GetApplicationSection}) {
    EXPECT_FALSE(root().IsNull());
  }
  EXPECT_EQ(Text(GetApplicationSection(), lpShortNameField), "tqkernel");
  // Reading the roots, even of a user with no settings, must not create the user's file.
  EXPECT_FALSE(std::filesystem::exists(UserSettingsPath()));
}

TEST_F(Roots, AnApplicationsSectionLiesOverTheDefaultOne) {
  WriteUserSettings(R"([Applications]
Default.Bus = {A = 1, B = 1}
3 = {"Short Name" = "designer", Bus.B = 2}
)");
  // Application 3 overrides only Bus.B, so its A still comes from Default. Application 4 has no
  // section and sees B = 1 from there.
  for (const auto& [application, b] : {std::pair<uint16_t, uint32_t>{3, 2}, {4, 1}}) {
    ConfigurationInitialisations(application);
    const TQRegisterySection bus = TQCfg_GetApplicationSection().GetSubSection("Bus");
    EXPECT_EQ(Number(bus, "A"), 1u);
    EXPECT_EQ(Number(bus, "B"), b);
  }
  // The section is found by its "Short Name", ignoring case, as well as by its number.
  for (const char* name : {"Designer", "3"})
    EXPECT_EQ(Number(TQAppl_GetRootSectionFromName(name).GetSubSection("Bus"), "B"), 2u);
  EXPECT_TRUE(TQAppl_GetRootSectionFromName("reporter").IsNull());
}

TEST_F(Roots, EachUserHasSectionsOfTheirOwn) {
  WriteUserSettings("[Users.Default]\nsize = 1\n[Users.Default.Applications.Default]\nmode = 1\n");
  ConfigurationInitialisations(3);
  ConfigUserInitialisations("ann");
  // Nothing is stored for ann yet, but as the current user she has a section, while eve at the end
  // has none.
  EXPECT_FALSE(TQPrfUser_GetRootSectionFromName("Ann").IsNull());
  TQPrfUser_GetRootSection().SetLongValue("size", 2);
  TQPrfUser_GetApplicationSection().SetLongValue("mode", 2);
  EXPECT_EQ(Number(TQPrfUser_GetApplicationSection(), "mode"), 2u);
  // The write goes to the section of this user and this application, and leaves the default ones
  // as they were.
  EXPECT_THAT(ReadFile(UserSettingsPath()), testing::HasSubstr("[Users.ann.Applications.3]\nmode = 2\n"));

  ConfigUserInitialisations("bob");
  // bob falls back to the defaults, which shows that ann's 2 was not written there.
  EXPECT_EQ(Number(TQPrfUser_GetRootSection(), "size"), 1u);
  EXPECT_EQ(Number(TQPrfUser_GetApplicationSection(), "mode"), 1u);
  EXPECT_EQ(Number(TQPrfUser_GetRootSectionFromName("ann"), "size"), 2u);
  EXPECT_TRUE(TQPrfUser_GetRootSectionFromName("eve").IsNull());
}

TEST_F(Roots, PreferencesFollowTheCurrentUser) {
  TQReportUserPreferences* preferences = InitReportUserPreferences();
  // The second Init returns the same object and raises the count to 2, so the Release after it
  // leaves the pointer valid.
  EXPECT_EQ(InitReportUserPreferences(), preferences);
  ReleaseReportUserPreferences();

  ConfigUserInitialisations("ann");
  EXPECT_TRUE(preferences->GetDocPrefSection().SetLongValue("AutoImportUniverses", 1).IsSuccess());
  EXPECT_TRUE(preferences->GetAutoImportUniverses());
  ConfigUserInitialisations("bob");
  // The same object now answers for bob, who has not set the value.
  EXPECT_FALSE(preferences->GetAutoImportUniverses());
  ReleaseReportUserPreferences();
}

// Finds the section of a given name below its parent's. The name is kept as a pointer, so the
// string must outlive the finder; the tests pass literals.
class ChildFinder : public TQEntryPointFinder {
 public:
  ChildFinder(const Pointer& parent, const char* name) : TQEntryPointFinder(parent), name_(name) {}
  TQRegisterySection FindSection() const override { return GetParentSection().GetSubSection(name_); }

 private:
  const char* name_;
};

TEST_F(Roots, FindersLeadDownAndSearchUp) {
  // "level" has a different number at each place, 0 at the root, 1 in Hub and 9 in Trace, so the
  // number tells which section a search ended in.
  WriteUserSettings("[Configuration]\nlevel = 0\ntop = 0\nHub = {level = 1, Trace.level = 9, Drivers.own = 2}");
  const auto hub = std::make_shared<ChildFinder>(std::make_shared<TQConfigRootEntryPointFinder>(), "Hub");
  const ChildFinder drivers(hub, "Drivers");
  EXPECT_EQ(Number(TQRegisterySection(drivers), "own"), 2u);
  EXPECT_EQ(Number(drivers.GetTopSection(), "level"), 0u);
  EXPECT_EQ(Number(drivers.UpperFindSection("Trace"), "level"), 9u);
  // Drivers has no "level", so the search goes up one step to Hub. "top" is only at the root,
  // hence the 0 in the next check.
  EXPECT_EQ(Number(drivers.UpperFindSectionForField("LEVEL"), "level"), 1u);
  EXPECT_EQ(Number(drivers.UpperFindSectionForField("top"), "level"), 0u);
  EXPECT_TRUE(drivers.UpperFindSection("absent").IsNull() && drivers.UpperFindSectionForField("absent").IsNull());
  EXPECT_TRUE(TQRegisterySection(ChildFinder(hub, "absent")).IsNull());
}

}  // namespace
}  // namespace tq::test
