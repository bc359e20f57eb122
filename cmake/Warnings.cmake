# Every target of ours builds with the same strict warnings, as errors.
function(mafia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wconversion
                                           -Wno-sign-conversion)
endfunction()
