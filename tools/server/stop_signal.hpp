#pragma once

namespace pockmire {

/// What tells the server to stop: on Linux SIGTERM, SIGINT or SIGHUP; on Windows Ctrl+C, a closed console
/// or the end of the user's session of the system. Made before any thread starts.
class StopSignal {
public:
    StopSignal();
    /// Returns once the signal has come.
    void wait();
};

}  // namespace pockmire
