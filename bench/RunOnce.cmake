# Runs a benchmark program once, for the tests: it must exit with 0 and print a line matching
# each of EXPECT (a list of regular expressions), and never one matching REFUSE.
#   cmake -DPROGRAM=... [-DARGS=a;b] -DEXPECT=re1;re2 [-DREFUSE=re] -P RunOnce.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} exited with ${rc}:\n${err}")
endif()
foreach(expected IN LISTS EXPECT)
  if(NOT out MATCHES "(^|\n)${expected}(\n|$)")
    message(FATAL_ERROR "${PROGRAM} ${ARGS} printed no line like '${expected}'")
  endif()
endforeach()
if(REFUSE AND out MATCHES "${REFUSE}")
  message(FATAL_ERROR "${PROGRAM} ${ARGS} printed '${CMAKE_MATCH_0}'")
endif()
