package com.velmora.rt;

import java.lang.ref.Cleaner;

/** C++ code handed to Java. The C++ side is released once this object is unreachable. */
final class NativeRunnable implements Runnable {
    private static final Cleaner CLEANER = Cleaner.create();

    private final long id;

    NativeRunnable(long id) {
        this.id = id;
        CLEANER.register(this, new Release(id));
    }

    @Override
    public void run() {
        run(id);
    }

    @Override
    public String toString() {
        return "java.lang.Runnable";
    }

    private static native void run(long id);

    private static native void release(long id);

    // Static, so that it holds no reference to the runnable it releases.
    private static final class Release implements Runnable {
        private final long id;

        Release(long id) {
            this.id = id;
        }

        @Override
        public void run() {
            release(id);
        }
    }
}
