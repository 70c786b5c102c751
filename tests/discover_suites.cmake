# Run by ctest before the tests (see CMakeLists.txt): adds one test per test suite of the program
# kz_exe, named kz_prefix/Suite. A suite's tests run in one process, one after the other, as the test
# program runs them; the programs' start (a QApplication and the program's own set-up) is then paid
# once per suite and not once per test.
execute_process(COMMAND "${kz_exe}" --gtest_list_tests
                OUTPUT_VARIABLE kz_listing ERROR_VARIABLE kz_errors RESULT_VARIABLE kz_result TIMEOUT 60)
if(NOT kz_result EQUAL 0)
  add_test("${kz_prefix}/listing" "${kz_exe}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" kz_lines "${kz_listing}")
foreach(kz_line IN LISTS kz_lines)
  if(kz_line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(kz_suite "${CMAKE_MATCH_1}")
    add_test("${kz_prefix}/${kz_suite}" "${kz_exe}" "--gtest_filter=${kz_suite}.*")
    set_tests_properties("${kz_prefix}/${kz_suite}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                         TIMEOUT 120 WORKING_DIRECTORY "${kz_dir}")
  endif()
endforeach()
