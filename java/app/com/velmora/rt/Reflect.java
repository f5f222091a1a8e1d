package com.velmora.rt;

import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * Finds classes, methods and fields for the C++ side by name and argument types. An argument type
 * is a primitive class (int.class), a reference class, or null for a null argument. A primitive
 * parameter takes exactly its own type; a reference parameter takes null or any type assignable
 * to it. Of several fitting methods the most specific is chosen; when none is, the call is
 * ambiguous.
 */
final class Reflect {
    private Reflect() {}

    // Classes load through this class's loader: a thread attached from C++ sees only the system
    // loader, which on a device does not know the app's classes.
    static Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name, true, Reflect.class.getClassLoader());
    }

    static Method findMethod(Class<?> owner, String name, boolean isStatic, Class<?>[] argTypes) {
        List<Method> fitting = new ArrayList<>();
        boolean named = false;
        for (Method method : owner.getMethods()) {
            if (!method.getName().equals(name) || Modifier.isStatic(method.getModifiers()) != isStatic)
                continue;
            named = true;
            if (fits(method.getParameterTypes(), argTypes))
                fitting.add(method);
        }
        if (fitting.isEmpty()) {
            String kind = isStatic ? "static method" : "method";
            if (!named)
                throw new NoSuchMethodError("no " + kind + " '" + name + "' in " + owner.getName());
            throw new NoSuchMethodError(
                    owner.getName() + "." + name + " has no overload for " + describe(argTypes));
        }
        Method best = null;
        for (Method candidate : fitting) {
            boolean beatsAll = true;
            for (Method other : fitting)
                if (other != candidate
                        && !fits(other.getParameterTypes(), candidate.getParameterTypes()))
                    beatsAll = false;
            if (beatsAll) {
                best = candidate;
                break;
            }
        }
        if (best == null)
            throw new NoSuchMethodError(
                    owner.getName() + "." + name + " is ambiguous for " + describe(argTypes));
        return best;
    }

    static Field findStaticField(Class<?> owner, String name) {
        try {
            Field field = owner.getField(name);
            if (Modifier.isStatic(field.getModifiers()))
                return field;
        } catch (NoSuchFieldException e) {
            // Reported below, with the Java error the caller expects.
        }
        throw new NoSuchFieldError("no static field '" + name + "' in " + owner.getName());
    }

    /** The JNI type letter of a method's result or a field: V Z B C S I J F D, or L. */
    static char resultKind(Class<?> type) {
        if (type == void.class) return 'V';
        if (type == boolean.class) return 'Z';
        if (type == byte.class) return 'B';
        if (type == char.class) return 'C';
        if (type == short.class) return 'S';
        if (type == int.class) return 'I';
        if (type == long.class) return 'J';
        if (type == float.class) return 'F';
        if (type == double.class) return 'D';
        return 'L';
    }

    static String methodKinds(Method method) {
        StringBuilder kinds = new StringBuilder();
        kinds.append(resultKind(method.getReturnType()));
        for (Class<?> parameter : method.getParameterTypes())
            kinds.append(resultKind(parameter));
        return kinds.toString();
    }

    static char fieldKind(Field field) {
        return resultKind(field.getType());
    }

    static String className(Object object) {
        return object.getClass().getName();
    }

    private static boolean fits(Class<?>[] parameters, Class<?>[] argTypes) {
        if (parameters.length != argTypes.length)
            return false;
        for (int i = 0; i < parameters.length; ++i) {
            Class<?> arg = argTypes[i];
            if (parameters[i].isPrimitive() ? parameters[i] != arg
                                            : arg != null && (arg.isPrimitive() || !parameters[i].isAssignableFrom(arg)))
                return false;
        }
        return true;
    }

    private static String describe(Class<?>[] argTypes) {
        StringBuilder text = new StringBuilder("(");
        for (int i = 0; i < argTypes.length; ++i) {
            if (i > 0)
                text.append(", ");
            text.append(argTypes[i] == null ? "null" : argTypes[i].getSimpleName());
        }
        return text.append(")").toString();
    }
}
