# cmake -DCHECK=<CheckLayerIncludes.cmake> -DWORK=<scratch folder> -P layercheck_test.cmake
# The layer check must refuse an include that reaches up and pass one that reaches down.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# A source tree of its own: the check takes its layers from the folders there.
foreach(layer core stars planets readout diagram region mapfile)
    file(MAKE_DIRECTORY ${WORK}/src/${layer})
endforeach()

# check(<name> <layer> <allowed layers> <include line> <expected: pass|fail>)
function(check name layer allowed line expected)
    set(file ${WORK}/${name}.cpp)
    file(WRITE ${file} "${line}\nint unused();\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} "-DALLOWED=${allowed}" -DSRC=${WORK}/src -DFILES=${file}
                -DSTAMP=${WORK}/${name}.stamp -P ${CHECK}
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(expected STREQUAL "pass" AND NOT rc EQUAL 0)
        message(FATAL_ERROR "${name}: an allowed include was refused:\n${err}")
    endif()
    if(expected STREQUAL "fail")
        if(rc EQUAL 0)
            message(FATAL_ERROR "${name}: an include across layers the wrong way was accepted")
        endif()
        if(NOT err MATCHES "${name}.cpp")
            message(FATAL_ERROR "${name}: the refusal does not name the file:\n${err}")
        endif()
    endif()
endfunction()

check(planets_up planets "planets;stars;naming;core" "#include \"readout/planettext.h\"" fail)
check(core_up core "core" "  #  include \"stars/starsystem.h\"" fail)
check(planets_down planets "planets;stars;naming;core" "#include \"stars/starsystem.h\"" pass)
check(own_layer readout "readout;planets;stars;naming;core" "#include \"readout/rtf.h\"" pass)
check(system_header core "core" "#include <vector>" pass)
check(diagram_up_region diagram "diagram;readout;planets;stars;core" "#include \"region/mapscene.h\"" fail)
check(region_down region "region;diagram;planets;stars;naming;core" "#include \"diagram/scene.h\"" pass)
check(region_up_mapfile region "region;diagram;readout;planets;stars;core" "#include \"mapfile/hexmaker.h\"" fail)
