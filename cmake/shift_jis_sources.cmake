# For a compiler without a Shift-JIS execution character set (emscripten's clang): copies of the
# game's sources whose narrow literals hold the CP932 bytes as escapes, written by the host's
# tools/shift_jis_literals. The copies keep their layout under OUTPUT_DIR, so with OUTPUT_DIR as
# the include root every #include finds the rewritten header, and they keep their line numbers.
#
#   rozal_shift_jis_sources(<headers_target> <sources_variable>
#       TOOL <the rewriter's target or path> SOURCE_DIR <root of FILES> OUTPUT_DIR <folder>
#       FILES <sources and headers, absolute or relative to SOURCE_DIR>...)
#
# Sets <sources_variable> to the rewritten .cpp files, to compile in place of the originals, and
# makes <headers_target>, which writes the rewritten headers: every target compiling the copies
# depends on it. Each copy is written again when its original or the rewriter changes.
function(rozal_shift_jis_sources headers_target sources_variable)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TOOL;SOURCE_DIR;OUTPUT_DIR" "FILES")
    if(NOT arg_TOOL OR NOT arg_SOURCE_DIR OR NOT arg_OUTPUT_DIR)
        message(FATAL_ERROR "rozal_shift_jis_sources needs TOOL, SOURCE_DIR and OUTPUT_DIR")
    endif()
    set(sources "")
    set(headers "")
    foreach(file IN LISTS arg_FILES)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${arg_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE original)
        cmake_path(RELATIVE_PATH original BASE_DIRECTORY ${arg_SOURCE_DIR} OUTPUT_VARIABLE relative)
        if(relative MATCHES "^\\.\\./" OR IS_ABSOLUTE ${relative})
            message(FATAL_ERROR "${original} lies outside ${arg_SOURCE_DIR}")
        endif()
        set(copy ${arg_OUTPUT_DIR}/${relative})
        cmake_path(GET copy PARENT_PATH folder)
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${arg_TOOL} ${original} ${copy}
            DEPENDS ${original} ${arg_TOOL}
            COMMENT "Shift-JIS literals: ${relative}"
            VERBATIM)
        if(relative MATCHES "\\.(cpp|cc|cxx)$")
            list(APPEND sources ${copy})
        else()
            list(APPEND headers ${copy})
        endif()
    endforeach()
    add_custom_target(${headers_target} DEPENDS ${headers})
    set(${sources_variable} ${sources} PARENT_SCOPE)
endfunction()
