// The component registry.
