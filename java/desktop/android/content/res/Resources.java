package android.content.res;

import com.velmora.sim.Phone;

/** The app's resources: only its icon has an identifier. */
public final class Resources {
    public static final String CLASS = "android.content.res.Resources";

    private final String packageName;
    private final int iconId;

    public Resources(String packageName, int iconId) {
        this.packageName = packageName;
        this.iconId = iconId;
    }

    public int getIdentifier(String name, String defType, String defPackage) {
        Phone.record(CLASS, "getIdentifier", name, defType, defPackage);
        boolean icon = "app_icon".equals(name) && "mipmap".equals(defType)
                && packageName.equals(defPackage);
        return icon ? iconId : 0;
    }
}
