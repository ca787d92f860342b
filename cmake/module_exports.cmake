# cmake -DNM=nm -DMODULE=module.so -DEXPORTS=list -DKEPT=options -P module_exports.cmake
#
# From a shared module's dynamic symbols, what the program that loads it
# must give it: EXPORTS, a dynamic list (ld --dynamic-list) of every symbol
# the module leaves undefined and of its weak definitions (the program
# exports those of them it defines), and KEPT, a response file for the
# compiler driver (gcc's and clang's alike) of -Wl,--undefined=SYMBOL
# options that make the program keep the definitions of the undefined ones
# from its static libraries. Symbols that no library of the
# program defines (SDL's, for one) stay out of the program.
execute_process(COMMAND ${NM} --dynamic --format=posix ${MODULE}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(exported "{\n")
set(kept "")
foreach(line ${lines})
  if(NOT line MATCHES "^([^ @]+)(@[^ ]*)? ([A-Za-z]) ")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  set(type ${CMAKE_MATCH_3})
  if(type STREQUAL "U")
    string(APPEND exported "  \"${name}\";\n")
    string(APPEND kept "-Wl,--undefined=${name}\n")
  elseif(type MATCHES "^[WVu]$")
    string(APPEND exported "  \"${name}\";\n")
  endif()
endforeach()
string(APPEND exported "};\n")
file(WRITE ${EXPORTS} "${exported}")
file(WRITE ${KEPT} "${kept}")
