# Every target of ours builds with the same strict warnings, as errors.
function(mafia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wconversion
                                           -Wno-sign-conversion)
  # GCC 12 at -O2 and above warns of overlapping copies inside std::string concatenation
  # that cannot happen (a known false positive of that compiler); it would fail release builds.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
