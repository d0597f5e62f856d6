# What an installed Orrinth brings beside its two programs (manual pages, bash
# completion, and with the desktop program its desktop entry, icons and AppStream
# data), and the Debian package CPack builds from that install.
include(GNUInstallDirs)

set(ORRINTH_APP_ID org.orrinth.Orrinth)
set(ORRINTH_CONTACT "The Orrinth developers <developers@orrinth.org>")
set(packaging_src ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
# Debian's documentation folder is named after the package, whatever the project is called.
set(ORRINTH_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/orrinth)

# The newest AppStream release and the newest changelog entry name the version built here.
file(READ ${packaging_src}/${ORRINTH_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "The newest release in ${ORRINTH_APP_ID}.metainfo.xml is not ${PROJECT_VERSION}")
endif()
file(STRINGS ${packaging_src}/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^orrinth \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "The newest entry in packaging/debian/changelog is not ${PROJECT_VERSION}")
endif()

# Manual pages and the changelog are gzipped at maximum compression without a name or
# time stamp, as Debian installs them (and as man reads them anywhere).
find_program(SCDOC_EXECUTABLE scdoc REQUIRED)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(packaging_files)

function(orrinth_gzip in out)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${GZIP_EXECUTABLE} -9n < ${in} > ${out}
                       DEPENDS ${in} VERBATIM)
    set(packaging_files ${packaging_files} ${out} PARENT_SCOPE)
endfunction()

function(orrinth_manpage page)
    configure_file(${packaging_src}/man/${page}.scd ${packaging_out}/${page}.scd @ONLY)
    add_custom_command(OUTPUT ${packaging_out}/${page}
                       COMMAND ${SCDOC_EXECUTABLE} < ${packaging_out}/${page}.scd > ${packaging_out}/${page}
                       DEPENDS ${packaging_out}/${page}.scd VERBATIM)
    orrinth_gzip(${packaging_out}/${page} ${packaging_out}/${page}.gz)
    set(packaging_files ${packaging_files} PARENT_SCOPE)
    install(FILES ${packaging_out}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

orrinth_manpage(orrinth-gen.1)
install(FILES ${packaging_src}/completion/orrinth-gen
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)

orrinth_gzip(${packaging_src}/debian/changelog ${packaging_out}/changelog.gz)
install(FILES ${packaging_out}/changelog.gz ${packaging_src}/debian/copyright DESTINATION ${ORRINTH_DOCDIR})

if(ORRINTH_BUILD_GUI)
    orrinth_manpage(orrinth.1)
    install(FILES ${packaging_src}/${ORRINTH_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
    install(FILES ${packaging_src}/${ORRINTH_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

    # PNG icons are drawn from the SVG at build time, so the pictures cannot drift apart;
    # 16 px has its own drawing on the pixel grid.
    find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert REQUIRED)
    set(icondir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
    install(FILES ${packaging_src}/icons/${ORRINTH_APP_ID}.svg DESTINATION ${icondir}/scalable/apps)
    foreach(size 16 32 48 64 128 256)
        set(drawing ${packaging_src}/icons/${ORRINTH_APP_ID}.svg)
        if(size EQUAL 16)
            set(drawing ${packaging_src}/icons/${ORRINTH_APP_ID}-16.svg)
        endif()
        set(png ${packaging_out}/icons/${size}/${ORRINTH_APP_ID}.png)
        file(MAKE_DIRECTORY ${packaging_out}/icons/${size})
        add_custom_command(OUTPUT ${png}
                           COMMAND ${RSVG_CONVERT_EXECUTABLE} -w ${size} -h ${size} -o ${png} ${drawing}
                           DEPENDS ${drawing} VERBATIM)
        list(APPEND packaging_files ${png})
        install(FILES ${png} DESTINATION ${icondir}/${size}x${size}/apps)
    endforeach()
endif()

add_custom_target(orrinth_packaging_files ALL DEPENDS ${packaging_files})

# The Debian package: `cpack --preset package` after building the `package` preset
# (scripts/package.sh does both, with Debian's hardening flags, and checks the result).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orrinth)
set(CPACK_PACKAGE_VENDOR "The Orrinth developers")
set(CPACK_PACKAGE_CONTACT ${ORRINTH_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "generator of random fictional star systems")
set(CPACK_PACKAGE_DESCRIPTION
    "Orrinth generates random fictional star systems for science-fiction
writers and game masters: one to four stars with their grouping and
separations, and for every star its planets, moons, rings, atmospheres,
pressure, temperature, hydrosphere, tectonics, terrain and life, each
rolled on a fixed table.

The desktop program orrinth shows a system in an editable results window
that can be saved and printed. The headless generator orrinth-gen writes
any number of systems as text, RTF, JSON Lines or SVG diagrams,
repeatable from a seed.")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/orrinth/orrinth")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: Qt's platform plugins (only recommended by libqt6gui6)
# and the windows' fallback face.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
include(CPack)
