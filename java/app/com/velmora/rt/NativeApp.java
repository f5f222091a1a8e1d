package com.velmora.rt;

/**
 * The app's native side, as an activity starts it: once the native library is loaded, its
 * JNI_OnLoad binds {@link #run}.
 */
public final class NativeApp {
    private NativeApp() {}

    /**
     * Runs the app with its command line on the calling thread, frame after frame, until it ends;
     * gives its exit status. {@code dataFolder} is where it keeps its data (a Context's files
     * folder) and {@code assetFolder} where its assets are; null leaves each to the app.
     */
    public static native int run(String[] args, String dataFolder, String assetFolder);
}
