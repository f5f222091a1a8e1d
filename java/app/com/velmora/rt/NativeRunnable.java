package com.velmora.rt;

import java.lang.ref.PhantomReference;
import java.lang.ref.ReferenceQueue;

/** C++ code handed to Java. The C++ side is released once this object is unreachable. */
final class NativeRunnable implements Runnable {
    private static final ReferenceQueue<NativeRunnable> UNREACHABLE = new ReferenceQueue<>();
    // A phantom reference is only queued while it is itself reachable: the
    // watched ones are kept in a list through themselves, which, unlike a
    // hash set, holds no memory after a burst of runnables has gone.
    private static final Object LOCK = new Object();
    private static Release watched;

    static {
        Thread releaser = new Thread(new Releaser(), "velmora-release");
        releaser.setDaemon(true);
        releaser.start();
    }

    private final long id;

    NativeRunnable(long id) {
        this.id = id;
        new Release(this, id).watch();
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

    // Holds the id, not the runnable, which it must let go.
    private static final class Release extends PhantomReference<NativeRunnable> {
        private final long id;
        private Release previous;
        private Release next;

        Release(NativeRunnable runnable, long id) {
            super(runnable, UNREACHABLE);
            this.id = id;
        }

        void watch() {
            synchronized (LOCK) {
                next = watched;
                if (watched != null)
                    watched.previous = this;
                watched = this;
            }
        }

        void unwatch() {
            synchronized (LOCK) {
                if (previous != null)
                    previous.next = next;
                else
                    watched = next;
                if (next != null)
                    next.previous = previous;
                previous = null;
                next = null;
            }
        }
    }

    private static final class Releaser implements Runnable {
        @Override
        public void run() {
            while (true) {
                Release gone;
                try {
                    gone = (Release) UNREACHABLE.remove();
                } catch (InterruptedException e) {
                    return;
                }
                gone.unwatch();
                release(gone.id);
            }
        }
    }
}
