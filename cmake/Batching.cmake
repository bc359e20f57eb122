# Each target's sources compiled a batch at a time (CMake's unity build): the headers every file
# shares, the standard library's and GoogleTest's above all, are then parsed and their templates
# emitted once a batch rather than once a file, which roughly halves a build from clean on two
# cores. A batch shares one scope, so two files of one target must not define the same name in
# their anonymous namespaces. Turn it off to check that each file compiles on its own includes.
option(MAFIA_BATCH_BUILD "Compile each target's sources in batches (unity build)" ON)
set(MAFIA_BATCH_SIZE 8 CACHE STRING "Source files a batch")

function(mafia_batched)
  if(MAFIA_BATCH_BUILD)
    foreach(target ${ARGN})
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                                 UNITY_BUILD_BATCH_SIZE ${MAFIA_BATCH_SIZE})
    endforeach()
  endif()
endfunction()
