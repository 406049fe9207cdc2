// The C functions that cross the boundary between the engine and its host, and the few C++ names that the engine
// exports for programs that load it. Everything else is hidden on both sides.
#pragma once

/// Marks a function that the host defines and the engine calls.
#define GARVEL_HOST_API extern "C" __attribute__((visibility("default")))

/// Marks a function that the engine defines and the host calls. Each is also listed in core/garvel/exports.map.
#define GARVEL_ENTRY extern "C" __attribute__((visibility("default")))

/// Marks a C++ variable or function that the engine exports by its C++ name. Each is also listed in
/// core/garvel/exports.map.
#define GARVEL_EXPORTED __attribute__((visibility("default")))
