// Texts of the messages that several writers log, declared once.
#pragma once

namespace kv3d::messages {

inline constexpr const char* kDataMustBeSpecified = "Data must be specified.";
inline constexpr const char* kDataMustBeSpecifiedForRestart =
    "Data must be specified for a Restart analysis.";
inline constexpr const char* kRestartMisuse = "This menu cannot be used in a Restart analysis.";

// An output that would replace a file the conversion reads (the path follows).
inline constexpr const char* kOutputIsInput = "The output file %s is the input file; it was not written.";
// An output that could not be created, with its path.
inline constexpr const char* kCannotCreate =
    "Kelvane cannot create the file \"%s\".\nThe file may exist and be read-only or you may not "
    "have write permissions on the drive.";
// An output whose writing failed, with its path and the system's reason.
inline constexpr const char* kCouldNotWrite = "Kelvane could not write the file \"%s\" (%s).";

}  // namespace kv3d::messages
