# The program's version, decided here and nowhere else: MAJOR.MINOR from project(), and as its
# third number the count of commits in the source's git history, so that each commit a user can
# get is a higher version than the one before it and its package installs over the older one.
#
#   a clone whose HEAD is the 1252nd commit     0.1.1252, packaged as 0.1.1252-1
#   a shallow clone                             counts the commits it holds, and says so
#   no git history (a source tarball)           0.1.0, and says so; -DTERON_REVISION=N gives
#                                               the count of the commit the tarball was made of
#                                               (a clone's history goes before it)
#
# Everything that shows the version takes it from here: the master text database's Version
# table (which the splash and version windows and --version read), the manual page, and the
# package with its change log, one entry per commit of the first-parent line, newest first:
#
#   teron (0.1.1252-1) unstable; urgency=medium
#
#     * The comparison's benchmark reads the files on fresh connections ...
#
#    -- Teron maintainers <maintainers@teron.example>  Wed, 16 Dec 2026 11:19:48 +0000
#
# A merge's entry lists the commits it brought in. Every build runs this file as a script
# (cmake -P, the target teron_version), so that a commit needs no new configure; it writes its
# files only when they change, so a build after a commit rebuilds the master text database, the
# manual page and the change log, and compiles nothing. cpack packs what the build made, with the
# version the build wrote (CPackVersion.cmake.in).

cmake_policy(VERSION 3.25)

set(TERON_DEBIAN_REVISION 1)
set(TERON_MAINTAINER "Teron maintainers <maintainers@teron.example>")
find_program(TERON_GIT git)

# Runs git in the source folder; the output, stripped, goes to out, and the exit code to
# out_RESULT.
function(_teron_git source out)
  execute_process(COMMAND ${TERON_GIT} -C ${source} ${ARGN} RESULT_VARIABLE rc
    OUTPUT_VARIABLE text ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_RESULT ${rc} PARENT_SCOPE)
  set(${out}_ERROR "${error}" PARENT_SCOPE)
endfunction()

# teron_version(<var> <source folder> <major.minor> <revision given for a source without
# history, or empty>)
# Sets <var> to the version, <var>_COUNT to its third number, <var>_HEAD to the commit it
# counts (empty without git history) and <var>_NOTE to what a builder should know (a fallback,
# a shallow clone), or empty.
function(teron_version var source base given)
  set(head "")
  set(count 0)
  set(note "")
  if(NOT TERON_GIT)
    set(note "git is not installed")
  else()
    # The source folder must be the top of the work tree: a tarball unpacked inside another
    # repository would otherwise count that repository's commits.
    _teron_git(${source} top rev-parse --show-toplevel)
    file(REAL_PATH "${source}" real_source)
    if(NOT top_RESULT EQUAL 0 OR NOT top STREQUAL real_source)
      set(note "${source} has no git history of its own (it is not the top of a git clone)")
    else()
      _teron_git(${source} counted rev-list --count HEAD)
      _teron_git(${source} commit rev-parse HEAD)
      _teron_git(${source} shallow rev-parse --is-shallow-repository)
      if(NOT counted_RESULT EQUAL 0 OR NOT commit_RESULT EQUAL 0)
        set(note "git cannot read the history of ${source}: ${counted_ERROR}")
      else()
        set(count ${counted})
        set(head ${commit})
        if(shallow STREQUAL "true")
          string(CONCAT note "${source} is a shallow clone: the version counts only the "
            "${count} commits it holds, fewer than a full clone counts")
        endif()
      endif()
    endif()
  endif()
  # Without history the count given holds; without that either, 0, and the builder is told.
  if(NOT head AND NOT given STREQUAL "")
    if(NOT given MATCHES "^[0-9]+$")
      message(FATAL_ERROR "TERON_REVISION is the number of commits, not '${given}'")
    endif()
    set(count ${given})
    set(note "")
  elseif(NOT head)
    string(APPEND note ": the version is ${base}.0, lower than that of any build from a clone, "
      "and its package does not install over theirs. Give the count of commits of the source "
      "with -DTERON_REVISION=N (git rev-list --count HEAD in its clone).")
  endif()
  set(${var} ${base}.${count} PARENT_SCOPE)
  set(${var}_COUNT ${count} PARENT_SCOPE)
  set(${var}_HEAD "${head}" PARENT_SCOPE)
  set(${var}_NOTE "${note}" PARENT_SCOPE)
endfunction()

# One change log entry: its version, its lines ("  * ...", already wrapped) and its date.
function(_teron_changelog_entry out version lines date)
  string(CONCAT text "${${out}}"
    "teron (${version}-${TERON_DEBIAN_REVISION}) unstable; urgency=medium\n\n"
    "${lines}\n\n -- ${TERON_MAINTAINER}  ${date}\n\n")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The change log of the history up to HEAD, read in one run of git: the first-parent line from
# the oldest commit on, each of its commits with those it brings in that no earlier one did (a
# merge's branch), so that the number of commits seen so far is that commit's version.
function(_teron_changelog_from_git out source base)
  string(ASCII 30 record)
  string(ASCII 31 field)
  _teron_git(${source} log log "--format=%x1e%H%x1f%P%x1f%cD%x1f%w(78,2,4)* %s" HEAD)
  # Subjects may hold what a CMake list reads as its own: semicolons and brackets.
  string(ASCII 1 semicolon)
  string(ASCII 2 open)
  string(ASCII 3 close)
  string(REPLACE ";" "${semicolon}" log "${log}")
  string(REPLACE "[" "${open}" log "${log}")
  string(REPLACE "]" "${close}" log "${log}")
  string(REPLACE "${record}" ";" log "${log}")
  # Each commit's parents, date, line and place in git's order (newest first).
  set(place 100000)
  foreach(commit IN LISTS log)
    if(commit MATCHES "^([0-9a-f]+)${field}([0-9a-f ]*)${field}([^${field}]*)${field}(.*)$")
      set(hash ${CMAKE_MATCH_1})
      string(REPLACE " " ";" parents_${hash} "${CMAKE_MATCH_2}")
      set(date_${hash} "${CMAKE_MATCH_3}")
      string(REGEX REPLACE "\n+$" "" line_${hash} "${CMAKE_MATCH_4}")
      set(place_${hash} ${place})
      math(EXPR place "${place} + 1")
    endif()
  endforeach()
  # The first-parent line, oldest first.
  _teron_git(${source} head rev-parse HEAD)
  set(line "")
  while(DEFINED place_${head})
    list(PREPEND line ${head})
    set(next "")
    if(parents_${head})
      list(GET parents_${head} 0 next)
    endif()
    set(head "${next}")
  endwhile()
  set(count 0)
  set(text "")
  foreach(commit IN LISTS line)
    # The commit and each of its ancestors not seen before.
    set(new "")
    set(todo ${commit})
    while(todo)
      list(POP_BACK todo hash)
      if(seen_${hash} OR NOT DEFINED place_${hash})
        continue()
      endif()
      set(seen_${hash} TRUE)
      list(APPEND new ${place_${hash}}:${hash})
      list(APPEND todo ${parents_${hash}})
    endwhile()
    list(LENGTH new added)
    math(EXPR count "${count} + ${added}")
    # Their lines in git's order, merges left out.
    list(SORT new)
    set(lines "")
    foreach(entry IN LISTS new)
      string(REGEX REPLACE "^[0-9]+:" "" hash ${entry})
      list(LENGTH parents_${hash} parents)
      if(parents LESS 2)
        string(APPEND lines "\n${line_${hash}}")
      endif()
    endforeach()
    string(REGEX REPLACE "^\n" "" lines "${lines}")
    set(entry "")
    _teron_changelog_entry(entry ${base}.${count} "${lines}" "${date_${commit}}")
    # Newest first.
    string(PREPEND text "${entry}")
  endforeach()
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "${open}" "[" text "${text}")
  string(REPLACE "${close}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_COUNT ${count} PARENT_SCOPE)
endfunction()

# Writes the files that carry the version into folder, each only when it changes: Version.tsv
# (the master text database's table), Teron.1 (the manual page), changelog (the package's) and
# version.cmake (the version for cpack).
function(teron_write_version_files source folder base given)
  teron_version(TERON_VERSION ${source} ${base} "${given}")
  if(TERON_VERSION_NOTE)
    message(WARNING "${TERON_VERSION_NOTE}")
  endif()
  string(REPLACE "." ";" numbers ${TERON_VERSION})
  list(GET numbers 0 TERON_VERSION_MAJOR)
  list(GET numbers 1 TERON_VERSION_MINOR)
  set(TERON_VERSION_REVISION ${TERON_VERSION_COUNT})
  configure_file(${source}/masterdb/Version.tsv.in ${folder}/Version.tsv @ONLY)
  configure_file(${source}/desktop/Teron.1.in ${folder}/Teron.1 @ONLY)
  # For cpack, which packs what the build made (CPackVersion.cmake.in).
  file(CONFIGURE OUTPUT ${folder}/version.cmake CONTENT "set(TERON_BUILT_VERSION ${TERON_VERSION})\n")

  # The change log is made again only for another commit (or another version without one), or
  # when this file changes.
  file(SHA1 ${CMAKE_CURRENT_FUNCTION_LIST_FILE} maker)
  set(stamp "${TERON_VERSION} ${TERON_VERSION_HEAD} ${maker}")
  set(changelog ${folder}/changelog)
  if(EXISTS ${changelog}.stamp AND EXISTS ${changelog})
    file(READ ${changelog}.stamp made)
    if(made STREQUAL stamp)
      return()
    endif()
  endif()
  if(TERON_VERSION_HEAD)
    _teron_changelog_from_git(text ${source} ${base})
    if(NOT text_COUNT EQUAL TERON_VERSION_COUNT)
      message(FATAL_ERROR "the change log counts ${text_COUNT} commits, git ${TERON_VERSION_COUNT}")
    endif()
  else()
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    _teron_changelog_entry(text ${TERON_VERSION}
      "  * Built from a source tree without its git history." "${date}")
  endif()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  file(WRITE ${changelog}.new "${text}")
  file(COPY_FILE ${changelog}.new ${changelog} ONLY_IF_DIFFERENT)
  file(REMOVE ${changelog}.new)
  file(WRITE ${changelog}.stamp "${stamp}")
endfunction()

# cmake -DSOURCE_DIR=... -DFOLDER=... -DBASE=0.1 [-DREVISION=N] -P TeronVersion.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  teron_write_version_files(${SOURCE_DIR} ${FOLDER} ${BASE} "${REVISION}")
endif()
