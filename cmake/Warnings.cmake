# One place for the warning set (and, in the sanitize preset, ASan/UBSan), applied to every target.
option(ORRINTH_WERROR "Treat warnings as errors" OFF)
option(ORRINTH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

function(orrinth_target_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wold-style-cast
                                                 -Wnon-virtual-dtor)
        # GCC 12 warns of overlapping copies inside std::string itself wherever an
        # optimised build inlines a short concatenation (GCC bugs 105329, 105651,
        # fixed in 13): every such warning is about the library, none about us.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
            target_compile_options(${target} PRIVATE -Wno-restrict)
        endif()
        if(ORRINTH_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
        if(ORRINTH_SANITIZE)
            target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                                     -fno-sanitize-recover=all -fno-omit-frame-pointer)
            target_link_options(${target} PRIVATE -fsanitize=address,undefined)
        endif()
    endif()
endfunction()
