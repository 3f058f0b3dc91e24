# Warnings for the project's own targets: call orvanel_warnings(target).
# Only C and C++ sources get them; the resource compiler takes no such flags.
function(orvanel_warnings target)
    if(MSVC)
        set(flags /W4 /permissive-)
    else()
        set(flags -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
    endif()
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:C,CXX>:${flags}>")
endfunction()
