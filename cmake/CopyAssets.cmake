# Mirrors the folder FROM into TO. Copies whose source has gone are removed; files that the build made are left alone.

file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
set(manifest ${TO}.list)
if(EXISTS ${manifest})
    file(READ ${manifest} stale)
    list(REMOVE_ITEM stale ${files})
    foreach(file IN LISTS stale)
        file(REMOVE ${TO}/${file})
    endforeach()
endif()

foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    file(MAKE_DIRECTORY ${TO}/${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()
file(WRITE ${manifest} "${files}")
