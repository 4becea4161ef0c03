// The runtime: filled in as the core lands.
