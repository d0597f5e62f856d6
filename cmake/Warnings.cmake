# One place for the warning set (and, in the sanitize preset, ASan/UBSan), applied to every target.
option(ORRINTH_WERROR "Treat warnings as errors" OFF)
option(ORRINTH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

function(orrinth_target_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wold-style-cast
                                                 -Wnon-virtual-dtor)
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
