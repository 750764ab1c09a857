# A short match of puter-match: it runs, a seed gives the same games whatever the number of
# jobs, and the counts add up. Run with -DTOOL=path/to/puter-match.
function(run_match jobs out)
  execute_process(COMMAND ${TOOL} --games 6 --seed 9 --a strong --b classic --jobs ${jobs}
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "puter-match --jobs ${jobs} failed (${status}):\n${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_match(1 one)
run_match(3 three)
# The times differ from run to run; everything else is the games themselves.
foreach(name one three)
  string(REGEX REPLACE "time per decision[^\n]*\n" "" ${name}_games "${${name}}")
endforeach()
if(NOT one_games STREQUAL three_games)
  message(FATAL_ERROR "one job and three jobs disagree:\n${one}\n--\n${three}")
endif()

if(NOT one MATCHES "games 6, seed 9\nwon: a strong ([0-9]+), b classic ([0-9]+)\n")
  message(FATAL_ERROR "no count of games won:\n${one}")
endif()
math(EXPR total "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
if(NOT total EQUAL 6)
  message(FATAL_ERROR "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} games won of 6:\n${one}")
endif()
if(NOT one MATCHES "hands ([0-9]+); points per hand: a [0-9.]+, b [0-9.]+\n" OR
   CMAKE_MATCH_1 LESS 6)
  message(FATAL_ERROR "no hands counted:\n${one}")
endif()
string(REGEX MATCHALL "time per decision with a choice, [ab]: median" timed "${one}")
list(LENGTH timed sides)
if(NOT sides EQUAL 2)
  message(FATAL_ERROR "decisions of both sides are timed:\n${one}")
endif()

execute_process(COMMAND ${TOOL} --games 6 --a strong --b hard RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "an unknown level is refused")
endif()

# The first-fit player is a level by that name.
execute_process(COMMAND ${TOOL} --games 2 --a first-fit --b classic RESULT_VARIABLE status
                OUTPUT_VARIABLE text ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT text MATCHES "won: a first-fit [0-9]+, b classic [0-9]+\n")
  message(FATAL_ERROR "the first-fit level plays (${status}):\n${text}")
endif()
