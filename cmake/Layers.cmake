# One static library per layer. A layer links only the layers below it, and a
# check run before its sources compile refuses any #include "<layer>/..." of a
# layer it does not link: with every header under one include root, linking
# alone would not catch an inline function used the wrong way up.
set(ORRINTH_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# orrinth_layer(<name> [BELOW layer...] SOURCES file...)
# Makes orrinth_<name> from src/<name>; BELOW lists the layers it may use.
function(orrinth_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW;SOURCES")
    set(target orrinth_${name})
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(below IN LISTS arg_BELOW)
        target_link_libraries(${target} PUBLIC orrinth_${below})
    endforeach()
    orrinth_target_defaults(${target})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.h
                                              ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layers)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${name} "-DALLOWED=${name};${arg_BELOW}"
                -DSRC=${PROJECT_SOURCE_DIR}/src "-DFILES=${files}" -DSTAMP=${stamp} -P ${ORRINTH_LAYER_CHECK}
        DEPENDS ${files} ${ORRINTH_LAYER_CHECK}
        COMMENT "Checking the includes of layer ${name}"
        VERBATIM)
    add_custom_target(${target}_layers DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layers)
endfunction()

