# The Debian package. Its dependencies are read off the shared libraries the program and its
# sound module link (dpkg-shlibdeps), so they cannot go stale; only what no binary links is named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plimsms)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_VENDOR "K.Morvaan")
set(CPACK_PACKAGE_CONTACT "K.Morvaan <${PLIMSMS_AUTHOR_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "SMS-code generator")
set(CPACK_PACKAGE_DESCRIPTION
    "Composes the short code put at the end of an SMS message to name a picture and a sound, \
shows the picture, plays the sound and copies the code to the clipboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are laid out for this font's widths; the Wayland plugin is loaded, not linked, and
# wl-copy, which keeps a copied code on a Wayland clipboard, is run.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, wl-clipboard, xdg-utils")
include(CPack)
