# Fails when docs/architecture.md no longer shows the tiers as the libraries declare them.
# Usage: cmake -DPICTURE=<build>/tiers.md -DPAGE=<source>/docs/architecture.md -P check_tiers_picture.cmake
file(READ ${PICTURE} picture)
file(READ ${PAGE} page)
string(FIND "${page}" "${picture}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${PAGE} does not draw the tiers that the libraries declare. Put ${PICTURE} in place of its "
                      "picture:\n${picture}")
endif()
