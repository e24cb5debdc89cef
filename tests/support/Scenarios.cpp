// Scenario builders shared by tests and benchmarks.
