# The fuzz preset turns this on: every library is built for libFuzzer's coverage and with the
# address and undefined-behaviour checks, and fuzz/ adds the fuzz targets, which alone link
# libFuzzer's own main. Clang only; without it or its libFuzzer the configure fails, so that a
# machine that lacks them never passes for one that fuzzed.
option(MAFIA_FUZZ "Build the libFuzzer targets (clang and its libFuzzer)" OFF)
if(MAFIA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang++ (scripts/setup installs it); "
                        "this build uses ${CMAKE_CXX_COMPILER_ID}")
  endif()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>
     #include <cstdint>
     extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, std::size_t) { return 0; }"
    MAFIA_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT MAFIA_HAVE_LIBFUZZER)
    message(FATAL_ERROR "clang++ cannot link -fsanitize=fuzzer: libFuzzer is missing "
                        "(scripts/setup installs libclang-rt-dev)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
