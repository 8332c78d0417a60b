# Runs `cmake --install` of the build into a fresh prefix and checks what it put there: the
# program under bin and nothing else there; what the program reads from beside its executable in
# the build (the master text database and every picture) under share/teron; the simulated unit
# and the sample writer under libexec/teron; the desktop entry, its texts in Japanese, German
# and French too, valid for desktop-file-validate where that tool is installed; the icon in each
# size, each PNG as large as its folder says; the project files' type and its icon in each size;
# the manual page; the copyright and change log under share/doc/teron. No test program,
# benchmark or build tool is installed.
#
# cmake -DBUILD_DIR=build -DPROGRAM_DIR=build/bin -DPREFIX=FOLDER -P CheckInstallLayout.cmake
foreach(var BUILD_DIR PROGRAM_DIR PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
# The install lists what it put where in the build's install manifest, from which a user removes
# an install of this build; the list of the user's own install is kept.
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(EXISTS ${manifest})
  file(READ ${manifest} users_manifest)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(DEFINED users_manifest)
  file(WRITE ${manifest} "${users_manifest}")
else()
  file(REMOVE ${manifest})
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(icon_sizes 48 64 128 256)
set(expected bin/Teron libexec/teron/teron_simunit libexec/teron/teron_demoproject
  share/applications/teron.desktop share/icons/hicolor/scalable/apps/teron.svg share/teron/Teron.mdb
  share/doc/teron/copyright share/doc/teron/changelog.Debian.gz)
list(APPEND expected share/man/man1/Teron.1.gz share/mime/packages/teron.xml
  share/icons/hicolor/scalable/mimetypes/application-x-teron-project.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/teron.png
    share/icons/hicolor/${size}x${size}/mimetypes/application-x-teron-project.png)
endforeach()
file(GLOB pictures RELATIVE ${PROGRAM_DIR} ${PROGRAM_DIR}/Teron*.bmp)
if(NOT pictures)
  message(FATAL_ERROR "no pictures beside the executable in ${PROGRAM_DIR}")
endif()
list(TRANSFORM pictures PREPEND share/teron/)
list(APPEND expected ${pictures})

file(GLOB_RECURSE installed RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  list(JOIN missing "\n  " missing)
  list(JOIN unexpected "\n  " unexpected)
  message(FATAL_ERROR "install layout under ${PREFIX}:\nmissing:\n  ${missing}\nnot expected:\n  ${unexpected}")
endif()

foreach(icon IN ITEMS apps/teron.png mimetypes/application-x-teron-project.png)
foreach(size IN LISTS icon_sizes)
  # The PNG header's width and height, each four bytes, follow the signature and IHDR's head.
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/${icon} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR want "(${size} << 32) | ${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" want ${want})
  string(LENGTH ${want} len)
  math(EXPR pad "16 - ${len}")
  string(REPEAT 0 ${pad} zeros)
  if(NOT header STREQUAL "${zeros}${want}")
    message(FATAL_ERROR "the ${size}x${size} icon ${icon} is not ${size} pixels square (header ${header})")
  endif()
endforeach()
endforeach()

# Each text of the desktop entry a menu shows is there in the program's other languages too.
file(READ ${PREFIX}/share/applications/teron.desktop entry)
foreach(key IN ITEMS Name GenericName Comment Keywords)
  if(NOT entry MATCHES "(^|\n)${key}=")
    continue()
  endif()
  foreach(lang IN ITEMS ja de fr)
    if(NOT entry MATCHES "\n${key}\\[${lang}\\]=[^\n]")
      message(FATAL_ERROR "the desktop entry has ${key} but no ${key}[${lang}]")
    endif()
  endforeach()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/teron.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out)
    message(FATAL_ERROR "desktop-file-validate on the installed desktop entry:\n${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not installed: the desktop entry is not validated")
endif()
file(REMOVE_RECURSE ${PREFIX})
