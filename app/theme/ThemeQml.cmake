# Writes the app's Theme.qml from theme.json through the template Theme.qml.in. The app's build
# includes this and calls mafia_theme_qml() when it configures; the test that the build's copy is
# current runs it as a script:
#   cmake -DTHEME_JSON=theme.json -DTHEME_TEMPLATE=Theme.qml.in -DTHEME_OUT=Theme.qml
#         [-DTHEME_BUILT=build/debug/app/theme/Theme.qml] -P ThemeQml.cmake

# "#rrggbbaa", as CSS and the theme file write it, becomes "#aarrggbb", as QML reads it.
function(_mafia_theme_qml_colour css out)
  string(LENGTH "${css}" length)
  if(length EQUAL 9)
    string(SUBSTRING "${css}" 1 6 rgb)
    string(SUBSTRING "${css}" 7 2 alpha)
    set(${out} "#${alpha}${rgb}" PARENT_SCOPE)
  elseif(length EQUAL 7)
    set(${out} "${css}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "theme: ${css} is neither #rrggbb nor #rrggbbaa")
  endif()
endfunction()

# The entry's reason as a comment line above it, when it gives one.
function(_mafia_theme_qml_why json section index out)
  string(JSON why ERROR_VARIABLE none GET "${json}" ${section} ${index} why)
  if(none)
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "    // ${why}\n" PARENT_SCOPE)
  endif()
endfunction()

function(mafia_theme_qml json_file template out)
  file(READ "${json_file}" json)
  foreach(key width height least most)
    string(JSON THEME_SCALE_${key} GET "${json}" scale ${key})
  endforeach()

  set(lines "")
  string(JSON count LENGTH "${json}" colours)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    _mafia_theme_qml_why("${json}" colours ${i} why)
    string(JSON name GET "${json}" colours ${i} name)
    string(JSON same ERROR_VARIABLE no_same GET "${json}" colours ${i} same)
    if(no_same)
      string(JSON value GET "${json}" colours ${i} value)
      _mafia_theme_qml_colour("${value}" value)
      string(APPEND lines "${why}    readonly property color ${name}: \"${value}\"\n")
    else()
      string(APPEND lines "${why}    readonly property color ${name}: ${same}\n")
    endif()
  endforeach()

  string(APPEND lines "\n")
  string(JSON count LENGTH "${json}" fonts)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    _mafia_theme_qml_why("${json}" fonts ${i} why)
    string(JSON name GET "${json}" fonts ${i} name)
    string(JSON value GET "${json}" fonts ${i} value)
    string(APPEND lines "${why}    readonly property string ${name}: \"${value}\"\n")
  endforeach()

  string(JSON count LENGTH "${json}" sizes)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    _mafia_theme_qml_why("${json}" sizes ${i} why)
    string(JSON name GET "${json}" sizes ${i} name)
    string(JSON px GET "${json}" sizes ${i} px)
    string(JSON least ERROR_VARIABLE no_least GET "${json}" sizes ${i} atLeast)
    if(no_least)
      string(APPEND lines "${why}    readonly property int ${name}: px(${px})\n")
    else()
      string(APPEND lines "${why}    readonly property int ${name}: Math.max(${least}, px(${px}))\n")
    endif()
  endforeach()

  string(STRIP "${lines}" THEME_PROPERTIES)
  set(THEME_PROPERTIES "    ${THEME_PROPERTIES}")
  configure_file("${template}" "${out}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  mafia_theme_qml("${THEME_JSON}" "${THEME_TEMPLATE}" "${THEME_OUT}")
  # -DTHEME_BUILT=the build's Theme.qml: fails unless it is what the theme file makes now.
  if(DEFINED THEME_BUILT)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${THEME_BUILT}" "${THEME_OUT}"
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${THEME_BUILT} is not what ${THEME_JSON} makes (${THEME_OUT}): "
                          "configure and build again")
    endif()
  endif()
endif()
