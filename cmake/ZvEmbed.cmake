# Data files carried inside the program.
#
# zv_embed(<target> FUNCTION <name> HEADER <header> BASE <folder> FILES <file>...)
#   Generates one source file, added to <target> (a layer's archive for a
#   layer), that holds the bytes of
#   every file and defines
#       std::span<const TRessourceIntegree> <name>()
#   (the struct is declared in <header>), one entry per file, named by its
#   path relative to <folder> with "/" separators, in path order. The source
#   is regenerated whenever one of the files changes.

set(ZV_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ZvEmbedGenerate.cmake)

function(zv_embed target)
  cmake_parse_arguments(ZE "" "FUNCTION;HEADER;BASE" "FILES" ${ARGN})
  list(SORT ZE_FILES)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${ZE_FUNCTION}.cpp)
  string(REPLACE ";" "|" files_arg "${ZE_FILES}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFUNCTION=${ZE_FUNCTION} -DHEADER=${ZE_HEADER}
            -DBASE=${ZE_BASE} "-DFILES=${files_arg}" -P ${ZV_EMBED_SCRIPT}
    DEPENDS ${ZE_FILES} ${ZV_EMBED_SCRIPT}
    COMMENT "Embedding ${ZE_FUNCTION}"
    VERBATIM)
  # A layer's code is in its archive (see zv_library).
  if(TARGET ${target}_code)
    set(target ${target}_code)
  endif()
  target_sources(${target} PRIVATE ${out})
endfunction()
