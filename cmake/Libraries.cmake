# The system's libraries, each as a target Lib::<name>. All come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(tessary_pkg_config name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Lib::${name} ALIAS PkgConfig::${name})
endfunction()

tessary_pkg_config(Bullet bullet)
tessary_pkg_config(Crypto openssl)
tessary_pkg_config(Curl libcurl)
tessary_pkg_config(Fmt fmt)
tessary_pkg_config(FreeType freetype2)
tessary_pkg_config(Gles glesv2)
tessary_pkg_config(HttpServer cpp-httplib)
tessary_pkg_config(LuaJit luajit)
tessary_pkg_config(Ping liboping)
tessary_pkg_config(Protobuf protobuf)
tessary_pkg_config(Sdl sdl2)
tessary_pkg_config(SimdJson simdjson)
tessary_pkg_config(Sound openal sndfile)
tessary_pkg_config(Spreadsheet xlsxwriter)
tessary_pkg_config(Stb stb)
tessary_pkg_config(Zip libzip zlib)

add_library(Lib::Recast INTERFACE IMPORTED)
target_link_libraries(Lib::Recast INTERFACE DetourCrowd Detour Recast)

add_library(Lib::LuaModules INTERFACE IMPORTED)
target_link_libraries(Lib::LuaModules INTERFACE lua5.1-lpeg lua5.1-socket lua5.1-mime lua5.1-cjson)
