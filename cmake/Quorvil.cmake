# One Qt Test executable per tests/*.cpp file, linked against the folder's library and
# the test-support library `testing`. Tests do not land in the program folder: they get
# their own QUORVIL_DIR.
function(quorvil_add_tests lib testing)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
  file(GLOB test_support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  foreach(src ${test_sources})
    get_filename_component(name ${src} NAME_WE)
    set(target ${lib}_${name})
    add_executable(${target} ${src} ${test_support})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${lib} ${testing} Qt6::Test ${ARGN})
    quorvil_register_test(${target} ${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures)
  endforeach()
endfunction()

# A test executable's place, the folders it finds its files in, and its CTest entry with the
# environment every test runs in.
function(quorvil_register_test target fixtures)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    QUORVIL_FIXTURES="${fixtures}"
    QUORVIL_ASSETS="${CMAKE_SOURCE_DIR}/assets"
    QUORVIL_BIN="${QUORVIL_BIN_DIR}")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;QT_LOGGING_RULES=qt.text.font.db=false"
    TIMEOUT 120)
endfunction()

# A program folder: everything but main.cpp is the static library `lib`, which the program
# and the folder's tests link. Further arguments are libraries the library links.
function(quorvil_add_program lib program)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC wordlist_widgets Qt6::Widgets ${ARGN})
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${lib})
  add_dependencies(${program} assets)
  install(TARGETS ${program} RUNTIME DESTINATION ${QUORVIL_INSTALL_DIR})
  quorvil_add_tests(${lib} wordlist_testing)
endfunction()
