#pragma once
// Where the host starts the native side: it leaves exactly one application
// delegate behind, however often it is called.
class AppDelegate;

class NativeStartUp {
public:
    // Called when the native side starts; the host's environment is not used.
    // A delegate made by an earlier call is kept.
    static void start(void* hostEnvironment);
    // The delegate, or null before start().
    static AppDelegate* delegate();
    // Deletes the delegate (the host is going away).
    static void shutDown();
};
