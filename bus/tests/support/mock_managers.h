/*
 * Lets a test script what the two managers answer and check how they are called. A test sets its
 * expectations on the mock before the code under test runs, and gmock verifies them when the mock
 * is destroyed. A test that needs only fixed answers from a manager without universes can use
 * FakeUniverseManager instead.
 */
#pragma once

#include <gmock/gmock.h>

#include "agentbus/procedure_manager.h"
#include "agentbus/universe_manager.h"
#include "repodefs/plain_records.h"
#include "repodefs/universe_descriptor.h"
#include "utilkit/value_array.h"

// Stand-ins for what "UNV_MNG" and "SP_MNG" hand out. Whoever includes this links repodefs.
namespace tq::test {

// A call without an action gets gmock's default answer: null for a pointer, false for a bool and 0
// for a number. Without an expectation it is also reported as uninteresting, unless the mock is
// wrapped in NiceMock.
class MockUniverseManager : public TQUniverseManagerClient {
 public:
  MOCK_METHOD(void, SetUp, (TQBusClient*), (override));
  MOCK_METHOD(void, Clear, (TQBusClient*), (override));
  MOCK_METHOD(int32_t, Load, (TQBusClient*), (override));
  MOCK_METHOD(void, Reserved, (intptr_t, intptr_t), (override));
  MOCK_METHOD(int32_t, Reload, (TQBusClient*), (override));
  MOCK_METHOD(bool, HasUniverses, (), (const, override));
  MOCK_METHOD(TQUniverseList*, GetUniverses, (), (override));
  // The return value and the list are separate results: an action that only returns a number
  // leaves the caller's list as it was.
  MOCK_METHOD(int32_t, GetUniversesOfRepository, (uint32_t, TQUniverseList&), (const, override));
  MOCK_METHOD(TQUniverseDocument*, OpenUniverseAt, (int32_t, TQBusClient*), (override));
  MOCK_METHOD(TQSuccess, CloseUniverse, (TQUniverseDocument*, TQBusClient*), (override));
  MOCK_METHOD(TQSuccess, ImportUniverseById, (uint32_t, TQBusClient*), (override));
  MOCK_METHOD(TQSuccess, ImportUniverseAt, (int32_t, TQBusClient*), (override));
  MOCK_METHOD(TQSuccess, ImportUniversesById, (const TQArrayULong&, TQBusClient*), (override));
  // Takes the same parameters as ImportUniversesById, so the compiler does not notice when an
  // expectation names the wrong one of the two.
  MOCK_METHOD(TQSuccess, ImportUniversesAt, (const TQArrayULong&, TQBusClient*), (override));
  MOCK_METHOD(TQUniverseDocument*, OpenUniverse, (TQUniverseIdentifier&, TQBusClient*), (override));
  MOCK_METHOD(TQSuccess, ImportUniverse, (TQUniverseIdentifier&, TQBusClient*), (override));
  MOCK_METHOD(TQUniverseDescriptor*, GetDescriptorAt, (int32_t), (const, override));
  MOCK_METHOD(TQUniverseDescriptor*, FindDescriptor, (TQUniverseIdentifier&), (override));
  MOCK_METHOD(TQSuccess, GetDocumentIdentifier, (const TQUniverseDocument*, TQUniverseIdentifier&), (const, override));
  MOCK_METHOD(TQSuccess, ReadDescriptor, (TQUniverseIdentifier&, TQUniverseDescriptor&, TQBusClient*), (override));
  // The default answer is the enum's zero, Local, and not Unknown as in FakeUniverseManager. Set
  // an action where the status matters.
  MOCK_METHOD(UniverseStatus, GetStatus, (TQUniverseIdentifier&), (override));
  MOCK_METHOD(bool, IsAvailable, (), (const, override));
  MOCK_METHOD(UniverseAccess, CheckAccess, (const TQTextsRecord&, TQBusClient*), (override));
  MOCK_METHOD(TQUniverseIdentifier, RegisterDocument, (const TQUniverseDocument*, const TQString&), (override));
  MOCK_METHOD(TQSuccess, RunDialog, (widgets::Window*, const TQString&, const TQUniverseList&, TQUniverseIdentifier&),
              (override));
  MOCK_METHOD(TQSuccess, RunDocumentDialog,
              (widgets::Window*, const TQString&, const TQUniverseDocument*, const TQString&), (override));
  MOCK_METHOD(TQSuccess, RunDocumentDialog2,
              (widgets::Window*, const TQString&, const TQString&, const TQUniverseDocument*, uint32_t&), (override));
  MOCK_METHOD(TQSuccess, RunDocumentDialog3, (const TQUniverseDocument*, uint32_t, widgets::Window*), (override));
};

class MockProcedureManager : public TQProcedureManagerClient {
 public:
  MOCK_METHOD(void, SetUp, (TQBusClient*), (override));
  MOCK_METHOD(void, TearDown, (TQBusClient*), (override));
  MOCK_METHOD(void, Refresh, (TQBusClient*), (override));
  MOCK_METHOD(void, Release, (TQBusClient*), (override));
  MOCK_METHOD(TQRdbmsConnectList*, GetConnections, (), (override));
  // The mock hands on only the pointer it is given, so the test must keep the array behind it
  // alive while the caller reads it.
  MOCK_METHOD(TQProcedureLink* const*, Open, (int32_t), (override));
  MOCK_METHOD(void, Close, (), (override));
  MOCK_METHOD(TQSuccess, GetItemText, (TQPosition, TQString&), (const, override));
};

}  // namespace tq::test
