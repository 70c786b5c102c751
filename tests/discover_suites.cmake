# Run by ctest before the tests (see CMakeLists.txt): adds one test per test suite of the program
# kz_exe, named kz_prefix/Suite. A suite's tests run in one process, one after the other, as the test
# program runs them; the programs' start (a QApplication and the program's own set-up) is then paid
# once per suite and not once per test. A suite of more than kz_shard_size tests is cut into shards
# (gtest's own sharding), each a test of its own, so that no single process holds the run up.
set(kz_shard_size 24)
execute_process(COMMAND "${kz_exe}" --gtest_list_tests
                OUTPUT_VARIABLE kz_listing ERROR_VARIABLE kz_errors RESULT_VARIABLE kz_result TIMEOUT 60)
if(NOT kz_result EQUAL 0)
  add_test("${kz_prefix}/listing" "${kz_exe}" --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" kz_lines "${kz_listing}")
set(kz_suites "")
foreach(kz_line IN LISTS kz_lines)
  if(kz_line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(kz_suite "${CMAKE_MATCH_1}")
    list(APPEND kz_suites "${kz_suite}")
    set(kz_count_${kz_suite} 0)
  elseif(kz_line MATCHES "^  [A-Za-z0-9_/]")
    math(EXPR kz_count_${kz_suite} "${kz_count_${kz_suite}} + 1")
  endif()
endforeach()
foreach(kz_suite IN LISTS kz_suites)
  set(kz_env "QT_QPA_PLATFORM=offscreen")
  math(EXPR kz_shards "(${kz_count_${kz_suite}} + ${kz_shard_size} - 1) / ${kz_shard_size}")
  if(kz_shards LESS_EQUAL 1)
    add_test("${kz_prefix}/${kz_suite}" "${kz_exe}" "--gtest_filter=${kz_suite}.*")
    set_tests_properties("${kz_prefix}/${kz_suite}" PROPERTIES ENVIRONMENT "${kz_env}" TIMEOUT 120
                         WORKING_DIRECTORY "${kz_dir}")
  else()
    math(EXPR kz_last "${kz_shards} - 1")
    foreach(kz_shard RANGE ${kz_last})
      set(kz_name "${kz_prefix}/${kz_suite}/shard${kz_shard}")
      add_test("${kz_name}" "${kz_exe}" "--gtest_filter=${kz_suite}.*")
      set_tests_properties("${kz_name}" PROPERTIES
                           ENVIRONMENT "${kz_env};GTEST_TOTAL_SHARDS=${kz_shards};GTEST_SHARD_INDEX=${kz_shard}"
                           TIMEOUT 120 WORKING_DIRECTORY "${kz_dir}")
    endforeach()
  endif()
endforeach()
