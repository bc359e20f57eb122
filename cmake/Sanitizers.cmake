# The asan preset turns this on: address and undefined-behaviour checks on every target.
option(MAFIA_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(MAFIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Checked code at -O0 runs some thirty times slower than a release build; -O1 keeps every check
# and readable stacks and runs several times faster, which the thousands of random games need.
# Only the game's own libraries and the driver: the test files build quicker left at -O0.
function(mafia_sanitized_speed)
  if(MAFIA_SANITIZE)
    foreach(target ${ARGN})
      target_compile_options(${target} PRIVATE -O1)
    endforeach()
  endif()
endfunction()
