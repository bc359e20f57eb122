# The wasm preset builds with emscripten: the core, the driver and random play, mafia-gm-cli as a
# program node runs, and the binding a web page calls. No Qt, no tests, no benchmarks.
#
# The game itself throws nothing, so the core, the driver, the command line and the binding
# compile without exceptions: smaller code and no unwinding tables. Random play keeps its guard
# round each step (a throw is a broken rule natively); emscripten builds it with catching off,
# so there a throw ends the run at once, which fails it just as loudly.
function(mafia_without_exceptions)
  if(EMSCRIPTEN)
    foreach(target ${ARGN})
      target_compile_options(${target} PRIVATE -fno-exceptions)
    endforeach()
  endif()
endfunction()

# mafia-gm-cli under node: the host's own files (-sNODERAWFS), so that standard input and
# output, --data and --replay behave as natively; the exit status of main is node's.
function(mafia_node_program target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                        -sALLOW_MEMORY_GROWTH=1)
  endif()
endfunction()
