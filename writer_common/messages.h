// Texts of the messages that several writers log, declared once.
#pragma once

namespace kv3d::messages {

inline constexpr const char* kDataMustBeSpecified = "Data must be specified.";
inline constexpr const char* kDataMustBeSpecifiedForRestart =
    "Data must be specified for a Restart analysis.";
inline constexpr const char* kRestartMisuse = "This menu cannot be used in a Restart analysis.";

}  // namespace kv3d::messages
