package com.velmora.rt;

/**
 * Calls from Java into functions the C++ side defined by name. Arguments and the result are
 * Strings, boxed Booleans, Integers, Longs, Floats and Doubles, other objects, or null.
 */
public final class NativeCalls {
    private NativeCalls() {}

    public static Object call(String name, Object... args) {
        return invoke(name, args);
    }

    private static native Object invoke(String name, Object[] args);
}
