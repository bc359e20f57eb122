# The app's tick, its presses and its idle cost over the real QML offscreen, run by hand.
if(MAFIA_BUILD_APP)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick QuickControls2)
  add_executable(bridge_bench bridge_bench.cpp)
  target_link_libraries(bridge_bench PRIVATE mafia_app_lib mafia_app_libplugin mafia_test_support
                                             benchmark::benchmark)
  mafia_warnings(bridge_bench)
endif()
