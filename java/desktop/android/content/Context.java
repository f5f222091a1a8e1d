package android.content;

/** The simulated phone's stand-in for Android's context: what a toast is made in. */
public abstract class Context {}
