# The asan preset turns this on: address and undefined-behaviour checks on every target.
option(MAFIA_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(MAFIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
