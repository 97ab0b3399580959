#pragma once
// Whether the workstation is online, as the system's network information
// reports it.

namespace znet {

enum class Reachability { Unknown, Online, Offline };

// The system's reachability; Unknown when it reports none (no backend, or
// one without that feature).
Reachability networkReachability();

}  // namespace znet
