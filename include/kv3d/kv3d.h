/* kv3d: converts a GUI input file of the Kelvane suite into the keyword files its
 * engines read. The library's one entry point. */
#ifndef KV3D_KV3D_H
#define KV3D_KV3D_H

#if defined(_WIN32)
#if defined(KV3D_BUILDING_LIBRARY)
#define KV3D_API __declspec(dllexport)
#else
#define KV3D_API
#endif
#define KV3D_CALL __cdecl
#else
#define KV3D_API __attribute__((visibility("default")))
#define KV3D_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Converts the GUI input file `inputPath` (absolute, or relative to the current
 * directory) into the keyword files of its module, written next to it. Returns
 * the number of output paths reported (0 to 3; 0 when the input cannot be
 * opened). For n = 1..3, buffer n receives the full path of output n,
 * NUL-terminated, when the result is at least n, its size is above 0 and its
 * pointer is not null; every other buffer is left untouched. A path that does not
 * fit its buffer is never cut: the buffer receives the empty string. An output
 * that could not be created or written completely, or that would replace the
 * input (another name of the same file), is reported as the empty string; each
 * output is written whole or not at all, so the previous file of that name stays
 * as it was when writing fails.
 *
 * The call makes the input's folder the process's current directory and leaves
 * it so (callers rely on it); the C++ API's convert() with
 * ConvertOptions::restoreCurrentDirectory puts the caller's back. */
KV3D_API int KV3D_CALL GenerateKeywordFiles(const char* inputPath, char* buffer1, int size1,
                                            char* buffer2, int size2, char* buffer3, int size3);

#ifdef __cplusplus
}
#endif

#endif
