package com.velmora.sim;

import com.velmora.rt.NativeApp;
import java.io.File;
import java.util.Arrays;

/**
 * Starts the app the way a phone does, Java first: plays the activity's part by loading the native
 * library, handing over the data and asset folders as an Android Context gives them, and running
 * the app on its own thread.
 *
 * <p>Usage: JavaFirstLauncher --library FILE [--data-dir DIR] [--assets DIR] [--] APP-ARGUMENTS
 */
public final class JavaFirstLauncher {
    private JavaFirstLauncher() {}

    public static void main(String[] args) {
        String library = null;
        String dataFolder = null;
        String assetFolder = null;
        int i = 0;
        for (; i < args.length; ++i) {
            String arg = args[i];
            if (arg.equals("--")) {
                ++i;
                break;
            }
            if (!arg.equals("--library") && !arg.equals("--data-dir") && !arg.equals("--assets"))
                break;
            if (i + 1 >= args.length)
                fail(arg + " needs a value");
            String value = args[++i];
            if (arg.equals("--library"))
                library = value;
            else if (arg.equals("--data-dir"))
                dataFolder = value;
            else
                assetFolder = value;
        }
        if (library == null)
            fail("--library names the native library to load");
        File file = new File(library);
        if (!file.isFile())
            fail("no native library '" + library + "'");
        try {
            System.load(file.getAbsolutePath());
        } catch (UnsatisfiedLinkError e) {
            fail("cannot load '" + library + "': " + e.getMessage());
        }
        String[] appArgs = Arrays.copyOfRange(args, i, args.length);
        System.exit(NativeApp.run(appArgs, dataFolder, assetFolder));
    }

    private static void fail(String why) {
        System.err.println("JavaFirstLauncher: " + why);
        System.exit(2);
    }
}
