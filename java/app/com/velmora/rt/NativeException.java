package com.velmora.rt;

/** A C++ error that reached Java through a native call; its message is the C++ one. */
public final class NativeException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public NativeException(String message) {
        super(message);
    }
}
