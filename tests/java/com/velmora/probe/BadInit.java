package com.velmora.probe;

/** A class whose static initialiser fails. */
public final class BadInit {
    static final int VALUE = compute();

    private BadInit() {}

    private static int compute() {
        throw new IllegalStateException("cannot initialise");
    }
}
