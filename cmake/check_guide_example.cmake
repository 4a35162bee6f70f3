# Fails unless the guide shows every file of the example whole, as it stands in examples/.
# Usage: cmake -DGUIDE=<source>/docs/<guide>.md -DEXAMPLE=<source>/examples/<example> -P check_guide_example.cmake
file(READ ${GUIDE} guide)
file(GLOB_RECURSE files RELATIVE ${EXAMPLE} ${EXAMPLE}/*)
foreach(file IN LISTS files)
  file(READ ${EXAMPLE}/${file} text)
  string(FIND "${guide}" "\n${text}```" found)
  if(found EQUAL -1)
    message(SEND_ERROR "${GUIDE} does not show ${EXAMPLE}/${file} as it stands, in a block of its own")
  endif()
endforeach()
