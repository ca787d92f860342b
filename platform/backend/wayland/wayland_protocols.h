// The client side of the protocols beyond the core that the backend
// speaks, as wayland-scanner writes it at build time, made fit for C++:
// the layer shell names a parameter `namespace`.
#pragma once

#include <wayland-client.h>

#include "ext-session-lock-v1-client-protocol.h"
#include "wlr-input-inhibitor-unstable-v1-client-protocol.h"
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
