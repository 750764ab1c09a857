# A short match for the easy level: the classic Puter beats it clearly, and it still beats a
# player who plays the first domino that fits. Run with -DTOOL=path/to/puter-match.
function(share a b out)
  execute_process(COMMAND ${TOOL} --games 1000 --seed 31 --a ${a} --b ${b} --jobs 2
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT text MATCHES "won: a ${a} ([0-9]+), b ${b} ([0-9]+)\n")
    message(FATAL_ERROR "puter-match ${a} against ${b} failed (${status}):\n${text}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

share(classic easy classic_won)
if(classic_won LESS 750)
  message(FATAL_ERROR "the classic Puter won ${classic_won} of 1000 games against easy")
endif()
share(easy first-fit easy_won)
if(easy_won LESS 400)
  message(FATAL_ERROR "easy won ${easy_won} of 1000 games against the first that fits")
endif()
