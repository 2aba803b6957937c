// The English texts that say why a file could not be read; they are also the keys under which
// a language file translates them (%1 is the file's name).
#pragma once

namespace tavuri::texts {

inline constexpr const char* FileMissing = "The file \"%1\" does not exist.";
inline constexpr const char* FileNotAFile = "\"%1\" is not a file.";
inline constexpr const char* FileUnreadable = "The file \"%1\" cannot be read.";
inline constexpr const char* FileTooLarge = "The file \"%1\" is too large to be what it should be.";

} // namespace tavuri::texts
