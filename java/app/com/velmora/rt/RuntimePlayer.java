package com.velmora.rt;

/** The runtime player: the activity the app runs in, and the way back to the app's objects. */
public final class RuntimePlayer {
    /** Set by the host when its activity starts. */
    public static volatile Object currentActivity;

    private RuntimePlayer() {}

    /**
     * Queues a message for the scene object named {@code object}; it is delivered on the app's main
     * thread. Safe from any thread.
     */
    public static native void sendMessage(String object, String method, String text);
}
